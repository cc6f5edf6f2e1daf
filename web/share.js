// The game's share on the page: the finished look's card goes to the system's share sheet
// where the browser can share files (phones), and is downloaded as a PNG file otherwise. The
// same card shared again within a second (a second tap) is the same share, made once.
'use strict';

(function (scope) {
  const two = (n) => String(n).padStart(2, '0');

  // "rosabels-makeover-2026-12-23-211503.png" for 23 December 2026, 21:15:03 local time.
  function pictureName(when) {
    return `rosabels-makeover-${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}-` +
      `${two(when.getHours())}${two(when.getMinutes())}${two(when.getSeconds())}.png`;
  }

  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const kSameShareMs = 1000;
  let last = { png: null, at: -Infinity };
  const samePicture = (a, b) => a && a.length === b.length && a.every((v, i) => v === b[i]);

  // Shares the PNG (bytes) with the game's five share strings: title, store link, text,
  // extra text and the picture's name in the app. A share sheet opens only from the player's
  // own event, and the game asks at the start of a touch, so the share waits for the touch's
  // end unless the player's activation is still fresh.
  function sharePicture(png, strings, onNextActivation) {
    const now = performance.now();
    if (now - last.at < kSameShareMs && samePicture(last.png, png)) return;
    last = { png, at: now };
    const [title, link, text] = strings;
    const file = new File([png], pictureName(new Date()), { type: 'image/png' });
    const data = { files: [file], title, text: [text, link].filter(Boolean).join('\n') };
    const go = () => {
      if (navigator.canShare && navigator.share && navigator.canShare(data)) {
        // A share the player closes is no fault.
        navigator.share(data).catch(() => {});
      } else {
        download(file);
      }
    };
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      go();
    } else {
      onNextActivation(go);
    }
  }

  scope.MakeoverShare = { sharePicture, pictureName };
})(window);
