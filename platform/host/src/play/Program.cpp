/*
 * Turns the arguments into one session, run either by a script or frame by frame until it ends.
 * Bad options, an unreadable script file or a bad line in it return before the session is built,
 * so none of them starts the game.
 */
#include "play/Program.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "cli/Options.h"
#include "cli/Script.h"
#include "cli/Settings.h"
#include "play/ScriptRunner.h"
#include "play/Session.h"

namespace host {

int runProgram(const std::vector<std::string>& arguments) {
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << "glimora-play: " << error->message << "\n" << usageText();
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }

    // A script file is read and checked whole before the game starts; standard input is read as it comes.
    std::istringstream file;
    // Stays null without a script option, which selects the plain frame loop below.
    std::istream* script = nullptr;
    if (options.scriptFile) {
        if (*options.scriptFile == "-") {
            script = &std::cin;
        } else {
            std::ifstream in(*options.scriptFile);
            if (!in) {
                std::cerr << "glimora-play: cannot read the script " << *options.scriptFile << "\n";
                return 2;
            }
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (in.bad()) {
                std::cerr << "glimora-play: cannot read the script " << *options.scriptFile << "\n";
                return 2;
            }
            // Returns 1, as a bad line met by ScriptRunner::run does, while a file that cannot be
            // opened counts as a bad command line.
            if (const auto bad = firstBadLine(text, *options.scriptFile)) {
                std::cerr << *bad << std::endl;
                return 1;
            }
            // The stream is declared outside this block because `script` points to it until the
            // run ends.
            file.str(text);
            script = &file;
        }
    }

    try {
        // Built inside the try, so that exceptions from the settings or the session's start also
        // end in exit code 1.
        Session session(options, resolveSettings(options, processEnvironment()));
        if (script) {
            ScriptRunner runner(session, std::cout, std::cerr);
            // On standard input a bad third line is found only after the first two commands have
            // run.
            return runner.run(*script, *options.scriptFile == "-" ? "standard input" : *options.scriptFile);
        }
        // The condition does the work: each call runs a frame, and false ends the loop.
        while (session.frame()) {
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "glimora-play: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace host
