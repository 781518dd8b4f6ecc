#pragma once

#include <string>

namespace profile {

// What the child (and a parent) is told when the records could not be saved: a short reason
// to act on, from the errno of the failed write; 0 when the file there could not be read and
// so was not saved over.
std::string SaveFailureText(int errorNumber);

}  // namespace profile
