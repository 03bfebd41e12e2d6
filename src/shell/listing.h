// F7: the general directives of the current section as a plain list of three pages.
#pragma once

namespace zel {

// Three pages, one key each, then the main screen again.
void ShowDirectiveListing();

}  // namespace zel
