"""A real SMTP server on loopback for the tests: mail_server.py FOLDER USER PASSWORD.

It demands AUTH LOGIN, prints its port, and runs until its standard input closes. Each mail becomes
a file FOLDER/0, FOLDER/1, ...: a line with the sender, one with the recipient, then the message.
"""

import asyncio
import logging
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult


class Mailbox:
    """Stores every mail before the sender hears that it was accepted."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.count = 0

    async def handle_DATA(self, _server, _session, envelope):
        addresses = f"{envelope.mail_from}\n{','.join(envelope.rcpt_tos)}\n"
        (self.folder / str(self.count)).write_bytes(addresses.encode() + envelope.content)
        self.count += 1
        return "250 OK"


async def serve(folder, user, password):
    """Answers clients until standard input closes."""
    mailbox = Mailbox(folder)

    def authenticate(_server, _session, _envelope, _mechanism, given):
        known = (given.login, given.password) == (user.encode(), password.encode())
        return AuthResult(success=known, handled=False)

    def make_session():
        return SMTP(
            mailbox,
            hostname="localhost",
            authenticator=authenticate,
            auth_required=True,
            auth_require_tls=False,
            auth_exclude_mechanism=["PLAIN"],
        )

    server = await asyncio.get_running_loop().create_server(make_session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.to_thread(sys.stdin.read)


if __name__ == "__main__":
    # The library warns at every login that it has no TLS.
    warnings.simplefilter("ignore")
    logging.disable(logging.WARNING)
    asyncio.run(serve(*sys.argv[1:]))
