#pragma once
// The skeleton every operation runs in: its passes, then either the finish
// or, on a stop or a run-time error, the error's message and the rollback.
// An operation that changes the drawing takes its snapshot in a Sicherung
// and rolls back to it; the marker commands change nothing and only clean
// up after themselves.
#include "workbench/model/lauf.h"

#include <exception>

// A pass ended the run: a stop, or a state that leaves nothing to finish
// (its message is shown already).
struct Abbruch {};

// Ends the run when a stop was asked for.
void stopptest(const Lauf& lauf);

// Runs `pass`, then the stop test.
template <class Pass>
void nach(const Lauf& lauf, Pass&& pass)
{
    pass();
    stopptest(lauf);
}

// The undo snapshot of one run.
class Sicherung {
public:
    // Takes the snapshot (undosichern).
    void sichern();
    // The rollback: status line "zoom" hint, the snapshot back when this run
    // took one (before that nothing has changed, and an older snapshot must
    // not replace the drawing), the run flags at rest and the counters.
    void zurueck();

private:
    bool gesichert_ = false;
};

// Runs `arbeit`; true when it finished. A stop or a run-time error ends it:
// `fehler` shows the error's message (not called on a stop), then `zurueck`
// undoes what the run did.
template <class Arbeit, class Fehler, class Zurueck>
bool ablauf(Arbeit&& arbeit, Fehler&& fehler, Zurueck&& zurueck)
{
    try {
        arbeit();
        return true;
    } catch (const Abbruch&) {
    } catch (const std::exception& e) {
        fehler(e);
    }
    zurueck();
    return false;
}
