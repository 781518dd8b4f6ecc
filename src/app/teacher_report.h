#pragma once

// `dodoree --report` and `--report=csv`: each child's records and plays, from the profile and
// the play history the game would use, printed without opening a window.

// Prints the report as a table, or as CSV; returns the exit code: 0 printed, 1 the profile or
// the history cannot be read (said in one line on stderr).
int PrintTeacherReport(bool csv);
