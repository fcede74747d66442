#pragma once

// The shared lookup dialogs live from the library's load to its exit.

// Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_PesquisaGlobal5Report.
void CriaPesquisasGlobais();
// Frees them; each global is cleared before its dialog goes.
void LiberaPesquisasGlobais();
