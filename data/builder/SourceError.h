#pragma once
// A source file that breaks a rule of the database: the message names the file and, where
// the fault sits on one line, that line, so that whoever edits the texts goes straight to it.

#include <stdexcept>
#include <string>

namespace bdvel {

class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what) {}
};

}  // namespace bdvel
