// The one source of each precompiled-header set's object library: the set is compiled beside it.
