// Gives the constant 1 from a function with external linkage.
int Thing() { return 1; }
