#pragma once

// Marks an English text kept in the core for the window's translation tools: the text itself
// is what the core holds, and the window looks up its translation in `context`. The core needs
// no Qt for it; the tools are told this name stands for their own marker.
#define TRANSLATABLE(context, text) text
