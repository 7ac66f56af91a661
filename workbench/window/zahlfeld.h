#pragma once
// The number a dialog's text box holds. The whole text, blanks around it
// aside, must be one number: digits with at most one decimal point, which
// may be typed as "." or as ",", an optional sign and an optional exponent.
// A text that is anything else is no number and reads as 0, which lies
// outside the range of every box, so its range message follows; the leading
// number of a longer text ("1.5abc", "1,5" read up to the comma) is never
// taken for what was typed. The settings files keep their own reading.
#include <QString>

double zahlfeld(const QString& text);
