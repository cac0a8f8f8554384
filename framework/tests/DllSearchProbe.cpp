// A library that exists only where a program's folder or current folder could offer it.
extern "C" __declspec(dllexport) int ZentaroSearchProbe() { return 7; }
