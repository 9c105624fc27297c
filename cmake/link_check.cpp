// The body of the link checks: each one links one library whole with only the libraries it names.
int main() { return 0; }
