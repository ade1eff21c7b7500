"""The window in which the player writes to the studio."""

from kit import layout, palette, ui

MESSAGES = (
    ("txtCantSendEmptyMessage", "Please write a little more.", palette.BERRY),
    ("txtSensitiveWord", "Please use kinder words.", palette.BERRY),
    ("txtFailedToSend", "Not sent. Please try again later.", palette.RED),
    ("txtSucceededToSend", "Sent. Thank you!", palette.darker(palette.GREEN)),
)


def build(package):
    field = layout.text_field("InputContents", 30, size=(446, 252), max_length=500,
                              placeholder="Tap here and type your message.")
    messages = [ui.heading(words, 30, name, colour, box=(500, 44), wrap=False, at=(0, -160))
                for name, words, colour in MESSAGES]
    ui.window(package, "orvelane/cs/common/feedback/feedback.csb", ui.frame("Feedback", 720, [
        ui.text("An idea? A bug? Tell us about it!", box=(480, 44), at=(0, 206)),
        ui.card((490, 296), [field], at=(0, 20)),
        *messages,
        ui.button("btnSend", "Send", glyph="mail", at=(0, -248)),
    ], close="btnClose"))
