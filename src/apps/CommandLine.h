#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

// What the command lines of all our programs have in common.
namespace apps {

/// "--data-dir" gives "QUORVEL_DATA_DIR".
inline std::string VariableFor(const std::string& option) {
    std::string variable = "QUORVEL_";
    for (const unsigned char letter : option.substr(2)) {
        variable += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
    }
    return variable;
}

/// An option that can also come from its QUORVEL_ variable.
template <class T>
CLI::Option* AddOption(CLI::App& app, const std::string& name, const std::string& valueName, T& value,
                       const std::string& help) {
    return app.add_option(name, value, help)->type_name(valueName)->envname(VariableFor(name));
}

inline CLI::Option* AddFlag(CLI::App& app, const std::string& name, bool& value, const std::string& help) {
    return app.add_flag(name, value, help)->envname(VariableFor(name));
}

/// Names a mistyped option but quotes no value, which could be a url with its password.
inline std::string DescribeUnexpected(const std::string& argument) {
    if (!argument.starts_with("--")) return "an argument belongs to no option";
    return "there is no option " + argument.substr(0, argument.find_first_of("=: "));
}

/// Parses the command line, runs the program and gives its exit code. A mistake or a failure is one line on
/// standard error.
inline int Run(CLI::App& app, int argc, char** argv, const std::function<void()>& program) {
    try {
        app.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ExtrasError&) {
        fmt::print(stderr, "{}: {}; see --help\n", app.get_name(),
                   DescribeUnexpected(app.remaining().front()));
        return 2;
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {}; see --help\n", app.get_name(), mistake.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), failure.what());
        return 1;
    }
}

}  // namespace apps
