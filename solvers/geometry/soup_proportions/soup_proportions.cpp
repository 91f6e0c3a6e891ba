// Soup by proportions: the largest volume of soup with ingredients in proportions a_1 : ... : a_n
// when b_i units of ingredient i are available and the pan holds V: S * min(V / S, min b_i / a_i)
// with S = a_1 + ... + a_n, computed in single precision.
// Input: "n V", the n proportions, the n amounts. Output: the volume with "%f", no newline.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

unsigned n, V;

int main() {
    if (scanf("%u %u\n", &n, &V) != 2) return 0;
    unsigned *a = (unsigned *)malloc(((size_t)n + 1) * sizeof(unsigned));
    if (a == NULL) {
        fprintf(stderr, "no memory for %u proportions\n", n);
        return 2;
    }
    unsigned long long S = 0;  // 64-bit so that many large proportions cannot wrap
    for (unsigned i = 0; i < n; i++) {
        if (scanf("%u", &a[i]) != 1) return 0;
        S += a[i];
    }
    float x = (float)V / (float)S;
    for (unsigned i = 0; i < n; i++) {
        unsigned b;
        if (scanf("%u", &b) != 1) break;
        float ratio = (float)b / (float)a[i];
        if (ratio < x) x = ratio;
    }
    float volume = (float)S * x;
    printf("%f", volume);
    return 0;
}
