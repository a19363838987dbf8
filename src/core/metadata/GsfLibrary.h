#pragma once

// Starts libgsf once, with its log (damaged files, its own assertions) kept out of the program's
// output: the readers on it fail quietly instead.
void PrepareGsfLibrary();
