// Closed walks on a tetrahedron: counts the walks of exactly n steps along the edges of a
// tetrahedron that start and end at one fixed vertex, modulo 1000000007: the corner entry of
// the n-th power of the 4x4 adjacency matrix, by repeated squaring.
// Input: n (0 <= n <= 2147483647). Output: the count, then a newline.
// Cost: at most 62 products of 4x4 matrices (64 multiply-and-reduce steps each).
#include <cstdio>

const long long M = 1000000007;

struct Matrix_t {
    long long a[4][4];  // entries in 0..M-1
};

// a*b with every entry reduced mod M; a product of two entries (< 10^18) fits in 64 bits.
Matrix_t Matrix_Mul(Matrix_t a, Matrix_t b) {
    Matrix_t c;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            c.a[i][j] = 0;
            for (int k = 0; k < 4; k++) c.a[i][j] = (c.a[i][j] + (a.a[i][k] * b.a[k][j] % M)) % M;
        }
    return c;
}

// Entry (3, 3) of base^n mod M, by exponentiation by halving.
int ModExp(Matrix_t base, int n) {
    Matrix_t R;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) R.a[i][j] = (i == j);
    while (n != 0) {
        if (n & 1) R = Matrix_Mul(base, R);
        base = Matrix_Mul(base, base);
        n = (int)((unsigned)n >> 1);  // a logical shift, so a negative n cannot loop forever
    }
    return (int)R.a[3][3];
}

int main() {
    Matrix_t A;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) A.a[i][j] = (i != j);
    int n;
    if (scanf("%d", &n) != 1) return 0;
    printf("%d\n", ModExp(A, n));
    return 0;
}
