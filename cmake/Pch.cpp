// The libraries' and programs' precompiled headers are built with this
// source's target, whose flags are theirs.
