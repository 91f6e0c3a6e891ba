// Closed walks on a tetrahedron: how many walks of exactly n steps along the edges of a
//   tetrahedron start and end at one fixed vertex, modulo 1000000007.
// Keywords: tetrahedron, closed walks, complete graph K4, matrix power, ant on a tetrahedron, ant,
// return to the starting vertex, closed paths, triangular pyramid.
// Input: one integer n, 0 <= n <= 2147483647.
// Output: the count modulo 1000000007, then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the corner entry of the n-th power of the 4x4 adjacency matrix, by repeated squaring.
// Cost: at most 62 products of 4x4 matrices (64 multiply-and-reduce steps each).
#include <cstdio>
#include <cstdlib>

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
        n >>= 1;
    }
    return (int)R.a[3][3];
}

int main() {
    Matrix_t A;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) A.a[i][j] = (i != j);
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "tetrahedron_walks: expected one integer n\n");
        return 2;
    }
    if (n < 0 || n > 2147483647) {
        fprintf(stderr, "tetrahedron_walks: n = %lld is outside 0..2147483647\n", n);
        return 2;
    }
    printf("%d\n", ModExp(A, (int)n));
    return 0;
}
