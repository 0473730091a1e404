# browser tests: filled in below
