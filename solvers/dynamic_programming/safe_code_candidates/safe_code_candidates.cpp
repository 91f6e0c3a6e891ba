// Codes consistent with scored attempts: counts the n-digit 0/1 codes (n <= 40) that agree with m
// attempts (m <= 10), each attempt scored by how many positions match the code. Every choice of
// k matching positions for the first attempt (k <= 5) fixes a candidate, checked against the rest.
// Input: "n m", then m lines of n digits followed by the score. Output: the count and a newline.
// Cost: at most C(40, 5) = 658008 candidates, each checked in O(n * m).
#include <cstdio>

struct Attempt {
    char s[40];   // the digits, no terminator
    short score;  // matching positions
};

short n, m;
Attempt pass[10];
short k;             // the first attempt's score
short selectarr[5];  // chosen matching positions, ascending
short taken;
char password[40];   // the current candidate
int rest;            // consistent codes found

// True when x is among selectarr[0..k-1].
bool binarySearch(short x) {
    int low = 0, high = k - 1;
    while (low <= high) {
        int mid = low + (high - low) / 2;
        if (selectarr[mid] == x) return true;
        if (selectarr[mid] < x) low = mid + 1; else high = mid - 1;
    }
    return false;
}

// Counts the candidate when every other attempt matches it in exactly its score of positions.
void check() {
    for (int i = 1; i < m; i++) {
        int same = 0;
        for (int l = 0; l < n; l++)
            if (password[l] == pass[i].s[l]) same++;
        if (same != pass[i].score) return;
    }
    rest++;
}

// The candidate equals the first attempt on the chosen positions and is flipped elsewhere.
void generate() {
    for (short i = 0; i < n; i++)
        password[i] = binarySearch(i) ? pass[0].s[i] : (char)(97 - pass[0].s[i]);  // '0' <-> '1'
    check();
}

// Chooses the remaining matching positions from start on, in lexicographic order.
void combination(short start) {
    if (taken == k) {
        generate();
        return;
    }
    for (short i = start; i < n; i++) {
        selectarr[taken] = i;
        taken++;
        combination(i + 1);
        taken--;
    }
}

int main() {
    if (scanf("%hi %hi", &n, &m) != 2) return 0;
    if (n < 0 || n > 40 || m < 1 || m > 10) {
        fprintf(stderr, "n = %d or m = %d is outside the tables (n 0..40, m 1..10)\n", n, m);
        return 2;
    }
    for (int i = 0; i < m; i++) {
        getchar();  // the line break before the attempt
        for (int j = 0; j < n; j++)
            if (scanf("%c", &pass[i].s[j]) != 1) return 0;
        if (scanf("%hi", &pass[i].score) != 1) return 0;
    }
    k = pass[0].score;
    if (k < 0 || k > 5) {
        fprintf(stderr, "first score %d is outside 0..5\n", k);
        return 2;
    }
    taken = 0;
    rest = 0;
    combination(0);
    printf("%d\n", rest);
    return 0;
}
