#pragma once
// The one error that the database stand-in raises. Its message always starts with the
// database file's name and names the table, field, record or query at fault, so that the
// message box shown to the user says what is wrong with which file.

#include <stdexcept>
#include <string>

namespace platform {

class DaoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
