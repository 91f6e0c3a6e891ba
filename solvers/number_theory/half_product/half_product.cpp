// Half product: reads the sides M and N of a board (1 <= M <= N <= 16) and prints with "%d", no
// newline, how many 2x1 tiles fit on it without overlap: floor(M*N / 2).
// Cost: constant.
#include <cstdio>

int M, N;  // the instance, as read

int main() {
    if (scanf("%d %d", &M, &N) != 2) return 0;
    printf("%d", M * N / 2);
    return 0;
}
