// The script driver: reads commands line by line, runs them on a HeadlessHost and
// prints query answers to an output stream, each flushed at once. The first
// failing command prints "error: line N: REASON" and stops the run (exit 1).
// "text TARGET" answers a label's text; a button answers its child "Label"
// (an option's text, not its letter badge), anything else the first label below it.
// "rect TARGET" answers a target's on-screen rectangle in display pixels.
// "drag X1 Y1 X2 Y2 [STEPS]" moves one finger from (X1, Y1) to (X2, Y2) in
// display pixels: a touch that begins, moves in STEPS equal steps (10 unless
// given) one frame apart, and ends; it answers nothing. A drag scrolls the
// scroll view it starts on and clicks no button.
// "key NAME" presses a key as the window's keyboard does (NAME as key_events.h
// reads it: 1-5, A-E, Left, Enter, Escape, Shift+Tab, ...) and runs one frame.
// Layers add their own commands (the ad network's "ads", the share sheet's
// "shares") through AddCommand before the run.
// "help" lists every command by its usage line, one a line, then "end".
#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "headless_host.h"

namespace ov {

// Splits one script line into words: blanks separate; a double-quoted word may
// hold blanks and the escapes \" \\ \n. Throws DriverError on an open quote.
std::vector<std::string> SplitScriptLine(const std::string& line);

class ScriptDriver {
public:
    using Handler = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;
    ScriptDriver(HeadlessHost& host, std::ostream& out);
    // Adds (or replaces) a command for every driver made afterwards: `usage` is
    // its line in "help" ("shares"); args exclude the command word.
    static void AddCommand(const std::string& name, const std::string& usage, Handler handler);
    // Runs every line; returns the exit status (0, or 1 after the first error).
    int Run(std::istream& in);
    // Runs one line (throws DriverError).
    void RunLine(const std::string& line);

private:
    struct Command {
        std::string usage;
        Handler run;
    };
    static std::map<std::string, Command>& layerCommands();

    std::ostream& out_;
    std::map<std::string, Command> commands_;
};

}  // namespace ov
