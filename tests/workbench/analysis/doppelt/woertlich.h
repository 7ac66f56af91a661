#pragma once
// The duplicate and joining passes written out plainly, comparison by
// comparison and deletion by deletion: the reference the product's passes
// must match on every table slot.

class Lauf;

void woertlichsuchedoppelt(const Lauf& lauf);
void woertlichumordnen();
void woertlichlinienverbinden(const Lauf& lauf);
void woertlichverbindeboegen(const Lauf& lauf);
