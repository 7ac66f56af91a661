#pragma once
// The duplicate and joining passes written out plainly, comparison by
// comparison and deletion by deletion: the reference the product's passes
// must match on every table slot.

void woertlichsuchedoppelt();
void woertlichumordnen();
void woertlichlinienverbinden();
void woertlichverbindeboegen();
