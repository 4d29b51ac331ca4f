// A program that is only linked, never run: see tests/CMakeLists.txt.
int main()
{
    return 0;
}
