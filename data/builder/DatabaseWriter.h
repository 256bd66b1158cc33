#pragma once
// Writes the checked sources into the SQLite file that the program opens read-only.
// The file is written beside its final place under a temporary name and renamed only once
// complete, so a failed build never leaves half a database where the program looks.

#include "Sources.h"

#include <string>

namespace bdvel {

// Throws std::runtime_error on a SQLite or file-system failure; nothing is left at
// outputPath or at its temporary name in that case.
void WriteDatabase(const Sources& sources, const std::string& outputPath);

}  // namespace bdvel
