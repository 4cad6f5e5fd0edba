// The test programs' precompiled headers are built with this program's
// flags, which are every test program's.
int main() {
    return 0;
}
