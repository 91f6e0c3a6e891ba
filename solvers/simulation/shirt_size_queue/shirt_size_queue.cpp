// Shirt size queue: hands out T-shirts of sizes S, M, L, XL, XXL to a queue. Each participant
// takes their optimal size if any is left, else the closest size left, the larger of two equally
// close ones. Input: the five stock counts (S to XXL), the number of participants K, then K size
// names. Output: the size each participant receives, one per line, in queue order.
// Cost: O(K).
#include <cstdio>
#include <cstring>

const char *names[6] = {"", "S", "M", "L", "XL", "XXL"};  // size 1..5
int stock[6];                                             // shirts left of each size
int pref[6][5] = {                                        // sizes tried, closest first
    {0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5},
    {2, 3, 1, 4, 5},
    {3, 4, 2, 5, 1},
    {4, 5, 3, 2, 1},
    {5, 4, 3, 2, 1},
};
int K;
char word[8];  // one size name as read

int main() {
    if (scanf("%d%d%d%d%d", &stock[1], &stock[2], &stock[3], &stock[4], &stock[5]) != 5) return 0;
    if (scanf("%d", &K) != 1) return 0;
    for (int p = 0; p < K; p++) {
        if (scanf("%7s", word) != 1) break;
        int size = 0;  // an unknown name maps to no size and receives nothing
        for (int s = 1; s <= 5; s++)
            if (strcmp(word, names[s]) == 0) size = s;
        if (size != 0) {
            for (int t = 0; t < 5; t++) {
                int s = pref[size][t];
                if (stock[s] > 0) {
                    stock[s]--;
                    printf("%s", names[s]);
                    break;
                }
            }
        }
        printf("\n");
    }
    return 0;
}
