// Forwards the standard entry point to WinMain and returns its result.
int WinMain();

int main() { return WinMain(); }
