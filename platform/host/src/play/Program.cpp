#include "play/Program.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "cli/Options.h"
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

    std::ifstream file;
    std::istream* script = nullptr;
    if (options.scriptFile) {
        if (*options.scriptFile == "-") {
            script = &std::cin;
        } else {
            file.open(*options.scriptFile);
            if (!file) {
                std::cerr << "glimora-play: cannot read the script " << *options.scriptFile << "\n";
                return 2;
            }
            script = &file;
        }
    }

    try {
        Session session(options, resolveSettings(options, processEnvironment()));
        if (script) {
            ScriptRunner runner(session, std::cout, std::cerr);
            return runner.run(*script, *options.scriptFile == "-" ? "standard input" : *options.scriptFile);
        }
        while (session.frame()) {
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "glimora-play: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace host
