// A test program in a page: its arguments come from the page (set before this script runs, as
// Module.arguments), and what it writes goes line by line to the runner through the binding
// `taveloTest` (tests/browser/page_program.py), standard output and standard error apart.
Module["print"] = function(text) { taveloTest(JSON.stringify({kind: "out", text: text})); };
Module["printErr"] = function(text) { taveloTest(JSON.stringify({kind: "err", text: text})); };
Module["onAbort"] = function(what) { taveloTest(JSON.stringify({kind: "abort", text: String(what)})); };
