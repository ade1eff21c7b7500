#pragma once

/// The start-up load. It blocks until the tables, the user data, analytics and sounds are ready.
class CtrlLoad {
public:
    void Load();
    /// Makes the Audio table the audio manager's, and preloads its files.
    void SetAudio();
};
