#pragma once
// The program's run-time error: thrown where a computation or a table access
// cannot go on; the editing command that started it catches it and rolls back.
#include <stdexcept>
#include <string>

class Laufzeitfehler : public std::runtime_error {
public:
    explicit Laufzeitfehler(const std::string& was) : std::runtime_error(was) {}
};
