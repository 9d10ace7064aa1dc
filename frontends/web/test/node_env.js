// Programs the web build runs under node (the test suite, the headless runner,
// the atlas baker) see node's environment, as native ones see theirs. ENV is
// emscripten's environment table; it exists when the program reads any variable.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  if (typeof ENV === 'object' && typeof process === 'object' && process.env) {
    for (var name in process.env) ENV[name] = process.env[name];
  }
});
