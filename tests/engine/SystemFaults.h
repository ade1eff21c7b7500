#pragma once

/// Makes calls of the C library fail as some systems and file systems make them fail, for as long
/// as it lives, in this process's code and in the game's library alike.
class SystemFaults {
public:
    struct Faults {
        /// A read fails with its stream's error set, and `errno` left at 0.
        bool readsFailWithoutReason = false;
        /// Neither `link` nor a rename that spares what is there is known, as on some file
        /// systems.
        bool noLinksNorSparingRenames = false;
    };

    explicit SystemFaults(Faults faults);
    ~SystemFaults();
    SystemFaults(const SystemFaults&) = delete;
    SystemFaults& operator=(const SystemFaults&) = delete;
};
