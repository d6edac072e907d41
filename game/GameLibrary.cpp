// The game's behaviour classes live in the subsystem folders beside this file; each registers its class
// table at static initialisation, which is why the library is linked whole into every program that runs it.
