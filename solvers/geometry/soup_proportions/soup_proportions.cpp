// Soup by proportions: the largest volume of soup with ingredients in proportions a_1 : ... : a_n
// when b_i units of ingredient i are available and the pan holds V.
// Keywords: recipe, proportions, ingredients, pan volume, borscht, limiting ingredient, soup,
// recipe proportions.
// Input: "n V", then the n proportions a_i, then the n amounts b_i; every value an unsigned 32-bit
// integer (0..4294967295), with n >= 1 and the proportions not all 0.
// Output: the volume with "%f", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: S * min(V / S, min b_i / a_i) with S = a_1 + ... + a_n (summed in 64 bits), computed in
// single precision.
// Cost: O(n) time and memory; the proportions are stored as they are read.
#include <cstdio>
#include <cstdlib>
#include <vector>

unsigned n, V;

// Reads one unsigned 32-bit value into a 64-bit one and refuses it outside 0..2^32-1.
static unsigned readUnsigned(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "soup_proportions: expected %s\n", what);
        exit(2);
    }
    if (v < 0 || v > 4294967295LL) {
        fprintf(stderr, "soup_proportions: %s = %lld is outside 0..4294967295\n", what, v);
        exit(2);
    }
    return (unsigned)v;
}

int main() {
    n = readUnsigned("n");
    V = readUnsigned("V");
    if (n == 0) {
        fprintf(stderr, "soup_proportions: n = 0: a soup needs at least one ingredient\n");
        return 2;
    }
    // Grown as proportions arrive, so that a huge n followed by end of input allocates nothing big.
    std::vector<unsigned> a;
    unsigned long long S = 0;  // 64-bit so that many large proportions cannot wrap
    for (unsigned i = 0; i < n; i++) {
        a.push_back(readUnsigned("a proportion"));
        S += a[i];
    }
    if (S == 0) {
        fprintf(stderr, "soup_proportions: the proportions are all 0\n");
        return 2;
    }
    float x = (float)V / (float)S;
    for (unsigned i = 0; i < n; i++) {
        unsigned b = readUnsigned("an amount");
        float ratio = (float)b / (float)a[i];
        if (ratio < x) x = ratio;
    }
    float volume = (float)S * x;
    printf("%f", volume);
    return 0;
}
