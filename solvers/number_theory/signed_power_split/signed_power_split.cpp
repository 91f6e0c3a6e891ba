// Signed power-of-two split: writes a positive binary number as a sum of terms +2^k and -2^k
// with the fewest terms.
// Keywords: non-adjacent form, signed binary, powers of two, binary representation, fewest terms,
// powers of two with signs, plus and minus powers of two, NAF, binary number.
// Input: one token of 1 to 1099999 characters '0' and '1', the first one '1' (the number in
// base 2, most significant digit first).
// Output: the term count with "%d\n", then one line per term, largest exponent first: the sign
// '+' or '-' followed by "2^%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one left-to-right scan; each block of ones (runs of ones joined by single zeros) becomes
// one plus term above the block, one minus term per single zero inside it and one at its lowest
// one.
// Cost: one pass over at most 1099999 digits; at most one term per digit.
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

// Writes one line per term: its sign, then "2^" and its exponent (never negative) in decimal,
// as "2^%d\n" prints it. The lines are put together here and written in blocks: half a million
// printf calls took most of the run.
static void printTerms() {
    static char out[1 << 16];
    size_t len = 0;
    for (int i = 0; i < res_size; i++) {
        if (len > sizeof out - 16) {
            fwrite(out, 1, len, stdout);
            len = 0;
        }
        out[len++] = fg[i] == 1 ? '+' : '-';
        out[len++] = '2';
        out[len++] = '^';
        char digits[12];
        int k = 0, e = res[i];
        do digits[k++] = (char)('0' + e % 10);
        while (e /= 10);
        while (k > 0) out[len++] = digits[--k];
        out[len++] = '\n';
    }
    fwrite(out, 1, len, stdout);
}

int main() {
    if (scanf("%1099999s", in) != 1) {
        fprintf(stderr, "signed_power_split: expected a binary number\n");
        return 2;
    }
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "signed_power_split: the number has more than 1099999 digits\n");
        return 2;
    }
    int n = 0;
    for (; in[n] != '\0'; n++)
        if (in[n] != '0' && in[n] != '1') {
            fprintf(stderr, "signed_power_split: digit %d is not 0 or 1\n", n + 1);
            return 2;
        }
    if (in[0] != '1') {
        fprintf(stderr, "signed_power_split: the number must start with the digit 1\n");
        return 2;
    }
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
    printTerms();
    return 0;
}
