#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

namespace vornicqt {

class Driver;

// One driver command: its name, how its argument is read, and what it does. The argument
// has had "\n" turned into line breaks; a parser returns nothing when the argument does not
// have the command's form, and the run stops with the usage line.
struct DriverCommand {
    struct Args {
        std::string text;
        std::string second;  // a document's content
        std::optional<engine::Point> at;
        engine::Point to;
        double number = 0;
        std::vector<std::optional<double>> box;
    };
    std::string_view name;
    std::string_view usage;
    bool needsApp;  // launches the app first when it is not running
    std::optional<Args> (*parse)(const std::string& arg);
    bool (*action)(Driver& d, const Args& a, std::string& error);
};

// Every command, in the order docs/driver.md lists them.
const std::vector<DriverCommand>& driverCommands();
const DriverCommand* findDriverCommand(std::string_view name);

}  // namespace vornicqt
