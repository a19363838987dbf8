#pragma once

// Text the tool prints to a terminal cannot drive it. When standard output or standard error is
// a terminal, the stream is replaced by one that shows control characters (escape sequences
// among them, and the C1 controls of UTF-8) as "?", keeping tabs and line breaks: every text
// from a catalogue, a file name or a server's reply goes through it, whoever prints it. Text
// going to a file or a pipe stays as it is.
void GuardTerminalStreams();
