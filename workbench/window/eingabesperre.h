#pragma once
// Keeps the user out while a load or a long run goes on. Mouse buttons,
// moves, the wheel, keys, shortcuts and context menus that arrive meanwhile
// are discarded, not queued until the work is over. The stop controls named
// by a lock, and windows that open modally while it holds (messages,
// questions), still get theirs. Locks nest; when the outermost one ends, the
// input that piled up while the work kept the event loop waiting is
// discarded as well.
#include <QWidget>

#include <initializer_list>

class Eingabesperre {
public:
    explicit Eingabesperre(std::initializer_list<QWidget*> stopp = {});
    ~Eingabesperre();
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

private:
    std::initializer_list<QWidget*>::size_type anzahl_;
};
