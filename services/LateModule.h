#pragma once

// Our own shared modules that hold what only one rarely used feature needs
// (the web fetch, printing): the program does not link them, so their Qt
// libraries and everything those pull in (Kerberos, the proxy library, CUPS)
// are loaded at the feature's first use, never while the window comes up.
// They are found beside the program's other libraries through its run path.

// The function `symbol` of the module lib<module>.so, which is loaded at the
// first call and stays loaded; nullptr when the module or the function is
// missing.
void* LateSymbol(const char* module, const char* symbol);

// LateSymbol as the function type the module's header names.
template <typename Function> Function LateFunction(const char* module, const char* symbol) {
    return reinterpret_cast<Function>(LateSymbol(module, symbol));
}
