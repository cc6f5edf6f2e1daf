#!/usr/bin/env bash
# Installs what the browser test needs: Debian's chromium, and playwright-core (from npm,
# at the version package-lock.json pins) to drive it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
extra=(chromium)
command -v npm >/dev/null || extra+=(npm)
"$here/../../scripts/install-deps.sh" "${extra[@]}"
want="$(node -p "require('$here/package.json').dependencies['playwright-core']")"
have="$(node -p "require('$here/node_modules/playwright-core/package.json').version" 2>/dev/null || true)"
if [ "$want" != "$have" ]; then
  npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
fi
