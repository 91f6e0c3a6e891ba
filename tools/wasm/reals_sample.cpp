// Reads reals with scanf("%lf") until one fails and prints each one's exact bits in hexadecimal
// (the C libraries write a subnormal's "%a" differently) with the count of characters it took,
// then the return value that ended the loop, so that the native build (release preset) and the
// WebAssembly build (wasm preset, whose float reader is replaced: tools/wasm/floatscan.c,
// tools/wasm/double_floatscan.py) can be compared on the same input: tools/wasm/compare_native.py
// feeds both long lists of numbers that are hard to read exactly.
#include <cstdint>
#include <cstdio>
#include <cstring>

int main() {
    double v;
    int taken = 0, r;
    while ((r = scanf("%lf%n", &v, &taken)) == 1) {
        uint64_t bits;
        memcpy(&bits, &v, sizeof bits);
        printf("%016llx %d\n", (unsigned long long)bits, taken);
    }
    printf("end %d\n", r);
    return 0;
}
