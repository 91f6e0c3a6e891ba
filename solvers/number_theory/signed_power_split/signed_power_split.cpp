// Signed power-of-two split: reads a positive integer in base 2 (one token of '0'/'1', leading
// '1', at most 1099999 digits) and writes it as a sum of terms +2^k and -2^k with the fewest
// terms. Prints the term count ("%d\n"), then one line per term, largest exponent first: the
// sign, then "2^k". Each block of ones (runs of ones joined by single zeros) becomes one plus
// term above the block, one minus term per single zero inside it and one at its lowest one.
// Cost: one left-to-right pass over at most 1099999 digits; at most one term per digit.
#include <cctype>
#include <cstdio>

char in[1100000];  // the digits as read; digit 0 is the most significant
int res[1100000];  // exponent of each term, in output order
int fg[1100000];   // sign of each term: 1 for plus, -1 for minus
int res_size;      // number of terms so far

static void add(int sign, int exponent) {
    res[res_size] = exponent;
    fg[res_size] = sign;
    res_size++;
}

int main() {
    if (scanf("%1099999s", in) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the number has more than 1099999 digits\n");
        return 2;
    }
    int n = 0;
    while (in[n] != '\0') n++;
    res_size = 0;

    int d = 0;
    while (d < n) {
        if (in[d] == '0') {
            d++;
            continue;
        }
        if (d == n - 1 || in[d + 1] == '0') {  // a lone one stays as it is
            add(1, n - 1 - d);
            d++;
            continue;
        }
        add(1, n - d);  // just above the block's top digit
        int j = d + 1;
        // The block ends at the end of the digits or at a zero not followed by a one.
        while (!(j == n || (in[j] == '0' && (j == n - 1 || in[j + 1] == '0')))) {
            if (in[j] == '0') add(-1, n - 1 - j);  // a single zero inside the block
            j++;
        }
        add(-1, n - j);  // the block's lowest one
        d = j + 1;
    }

    printf("%d\n", res_size);
    for (int i = 0; i < res_size; i++) {
        putchar(fg[i] == 1 ? '+' : '-');
        printf("2^%d\n", res[i]);
    }
    return 0;
}
