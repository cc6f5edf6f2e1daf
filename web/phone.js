// What makes the page play as a phone game: sound that starts with the player's first touch,
// fullscreen held upright from the first tap, and the screen kept awake while playing.
'use strict';

(function (scope) {
  // Events that count as the player's own (a touch counts at its end, not its start).
  const kActivating = ['pointerup', 'touchend', 'click', 'keydown'];

  function onEveryActivation(handler) {
    for (const type of kActivating) document.addEventListener(type, handler, { capture: true, passive: true });
  }

  function onNextActivation(handler) {
    const once = (event) => {
      for (const type of kActivating) document.removeEventListener(type, once, true);
      handler(event);
    };
    onEveryActivation(once);
  }

  // Browsers let sound start only from the player's own event, so every such event resumes
  // the audio context (contextOf() gives it, or nothing yet) while it is not running.
  function startSoundOnTouch(contextOf) {
    onEveryActivation(() => {
      const context = contextOf();
      if (context && context.state !== 'running' && context.state !== 'closed') context.resume().catch(() => {});
    });
  }

  function lockPortrait() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
  }

  // The first tap of a finger asks for fullscreen where the browser offers it, and holds the
  // screen upright while it lasts.
  function fullscreenOnFirstTap() {
    const root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen) return;
    const onTap = (event) => {
      if (event.pointerType !== 'touch') return;
      document.removeEventListener('pointerup', onTap, true);
      if (document.fullscreenElement || matchMedia('(display-mode: fullscreen)').matches) return;
      root.requestFullscreen({ navigationUI: 'hide' }).then(lockPortrait, () => {});
    };
    document.addEventListener('pointerup', onTap, true);
  }

  // Keeps the screen on while the game plays and the page is shown; hiding the page lets it go.
  function keepAwake() {
    if (!navigator.wakeLock) return;
    let lock = null;
    let asking = false;
    const take = async () => {
      if (lock || asking || document.visibilityState !== 'visible') return;
      asking = true;
      try {
        const taken = await navigator.wakeLock.request('screen');
        if (document.visibilityState === 'visible') {
          lock = taken;
          taken.addEventListener('release', () => {
            if (lock === taken) lock = null;
          });
        } else {
          taken.release().catch(() => {});
        }
      } catch {
        // Refused (power saving, a permission): the screen may dim; the game goes on.
      } finally {
        asking = false;
      }
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') {
        take();
      } else if (lock) {
        lock.release().catch(() => {});
        lock = null;
      }
    });
    // A refusal may be lifted by the player's next touch.
    onEveryActivation(take);
    take();
  }

  scope.MakeoverPhone = { onEveryActivation, onNextActivation, startSoundOnTouch, fullscreenOnFirstTap, keepAwake };
})(window);
