// Checks an SQLite write-ahead log before SQLite reads it. SQLite takes the log
// up to its first frame that fails (a salt other than the header's, or a
// cumulative checksum that does not match) and silently forgets everything
// after it: right for a log whose tail was torn by a kill, wrong for a log with
// a damaged byte in the middle, whose later commits would be dropped. A failing
// frame followed by a valid commit frame of the header's salts (each frame
// checked from the stored checksum of the one before it) is such damage: frames
// of a transaction that was rolled back or cut off hold no commit, and a later,
// shorter one may overwrite their start. So is a header that fails its own
// checksum with frames after it.
#pragma once
#include <string>

namespace ov {

struct WalVerdict {
    bool damaged = false;
    std::string reason;   // where and why, when damaged or unreadable
    bool unreadable = false;
};

// Reads the log through 'fd' (from its start; the offset is not used).
WalVerdict CheckWal(int fd);

}  // namespace ov
