// Safe code candidates: counts the n-digit 0/1 codes that agree with m scored attempts.
// Keywords: code breaking, guess log, matching positions, binary strings, combinations, guess
// attempts, number of matches, possible codes, binary code, Hamming distance, Mastermind.
// Input: "n m" with 0 <= n <= 40 and 1 <= m <= 10, then m attempts, each on its own line: white
// space before it (the line break), exactly n characters each '0' or '1', then white space and
// its score, the number of positions it matches, 0 <= score <= 32767, the first score at most 5
// (a score above n matches no code).
// Output: the number of consistent codes with "%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every choice of k matching positions for the first attempt (k its score) fixes a
// candidate, equal to that attempt there and flipped elsewhere; a candidate is held as a 64-bit
// mask and matches another attempt in n - popcount(candidate XOR attempt) positions.
// Cost: at most C(40, 5) = 658008 candidates, each checked with at most 9 XORs and bit counts.
#include <bitset>
#include <cctype>
#include <cstdio>
#include <cstdlib>

typedef unsigned long long Mask;  // bit i is the digit at position i

struct Attempt {
    Mask s;           // the digits
    long long score;  // matching positions
};

long long n, m;    // read wide so that 4294967297 cannot wrap into range
Attempt pass[10];  // capacity: m <= 10
long long k;       // the first attempt's score, at most 5
int taken;         // matching positions chosen so far
Mask password;     // the current candidate
int rest;          // consistent codes found

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "safe_code_candidates: %s\n", what);
    exit(2);
}

// Counts the candidate when every other attempt matches it in exactly its score of positions.
static void check() {
    for (int i = 1; i < m; i++)
        if (n - (long long)std::bitset<64>(password ^ pass[i].s).count() != pass[i].score) return;
    rest++;
}

// Chooses the remaining matching positions from start on; each chosen position takes the first
// attempt's digit back into the candidate, which starts as that attempt flipped everywhere.
static void combination(int start) {
    if (taken == k) {
        check();
        return;
    }
    for (int i = start; i < n; i++) {
        password ^= 1ULL << i;
        taken++;
        combination(i + 1);
        taken--;
        password ^= 1ULL << i;
    }
}

int main() {
    if (scanf("%lld %lld", &n, &m) != 2) refuse("expected two integers n m");
    if (n < 0 || n > 40) {
        fprintf(stderr, "safe_code_candidates: n = %lld is outside 0..40\n", n);
        return 2;
    }
    if (m < 1 || m > 10) {
        fprintf(stderr, "safe_code_candidates: m = %lld is outside 1..10\n", m);
        return 2;
    }
    for (int i = 0; i < m; i++) {
        int brk = getchar();  // the line break before the attempt
        if (brk == EOF) refuse("expected m attempts, input ends early");
        if (!isspace(brk)) refuse("expected a line break before each attempt");
        int ch = getchar();
        while (ch != EOF && isspace(ch))
            ch = getchar();  // further blanks or a CR before the digits
        ungetc(ch, stdin);
        for (int j = 0; j < n; j++) {
            int ch = getchar();
            if (ch == EOF) refuse("expected n digits in each attempt, input ends early");
            if (ch != '0' && ch != '1') refuse("an attempt holds a character other than 0 and 1");
            if (ch == '1') pass[i].s |= 1ULL << j;
        }
        ch = getchar();  // the attempt ends after n digits: a blank must part it from its score
        if (n > 0 && ch != EOF && !isspace(ch)) refuse("an attempt is longer than n digits");
        ungetc(ch, stdin);
        if (scanf("%lld", &pass[i].score) != 1) refuse("expected a score after each attempt");
        if (pass[i].score < 0 || pass[i].score > 32767) {
            fprintf(stderr, "safe_code_candidates: score %lld of attempt %d is outside 0..32767\n",
                    pass[i].score, i + 1);
            return 2;
        }
    }
    k = pass[0].score;
    if (k > 5) {
        fprintf(stderr, "safe_code_candidates: first score %lld is outside 0..5\n", k);
        return 2;
    }
    password = ~pass[0].s & ((1ULL << n) - 1);  // only the n positions in use
    taken = 0;
    rest = 0;
    combination(0);
    printf("%d\n", rest);
    return 0;
}
