// The text of `city --help`: the command line, its flags, and the logical buttons and axes input scripts
// use, each with the key that holds it in the game's control mode (the keys a window player presses).
#pragma once

#include <string>

namespace city {

class ScriptedInput;

// `controls` gives the keys; without it (the input settings could not be read) the names stand alone.
std::string CityHelpText(const ScriptedInput* controls);

// The help with the keys of the content folder's input settings (CITY_CONTENT or the repository's).
std::string CityHelpText();

}  // namespace city
