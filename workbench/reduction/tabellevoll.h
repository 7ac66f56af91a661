#pragma once
// A result that does not fit the element tables: the operation rolls back
// and says so with the exception's text.
#include "common/laufzeitfehler.h"

inline constexpr const char* zuvielelinien = "Zu viele Linien !";
inline constexpr const char* zuvieleboegen = "Zu viele Bögen !";

class Tabellevoll : public Laufzeitfehler {
public:
    using Laufzeitfehler::Laufzeitfehler;
};
