// JavaScript the web build links in. SDL's Web Audio driver calls the runtime's dynCall, which the
// link keeps only when something names it: WebAudio.cpp calls mavrel_keep_dyncall, which does.
mergeInto(LibraryManager.library, {
  mavrel_keep_dyncall__deps: ['$dynCall'],
  mavrel_keep_dyncall: function () {},
});
